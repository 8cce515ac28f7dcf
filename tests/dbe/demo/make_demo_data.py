#!/usr/bin/env python3
"""Writes the demo database (data/DATA/*.csv): a small Brazilian distributor of office and
kitchen goods. Run once; the CSV files are committed. Deterministic: same output every run."""
import csv
import datetime as dt
import os
import random
import sys

rng = random.Random(2024)
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), '..', '..', '..', 'data', 'DATA')

CIDADES = [
    ('São Paulo', 'SP', '01310'), ('Rio de Janeiro', 'RJ', '20040'), ('Belo Horizonte', 'MG', '30130'),
    ('Curitiba', 'PR', '80010'), ('Porto Alegre', 'RS', '90010'), ('Florianópolis', 'SC', '88010'),
    ('Salvador', 'BA', '40020'), ('Recife', 'PE', '50030'), ('Fortaleza', 'CE', '60060'),
    ('Belém', 'PA', '66010'), ('Goiânia', 'GO', '74003'), ('Maceió', 'AL', '57020'),
    ('João Pessoa', 'PB', '58010'), ('Ribeirão Preto', 'SP', '14010'), ('Niterói', 'RJ', '24020'),
    ('Vitória', 'ES', '29010'), ('Campinas', 'SP', '13010'), ('Manaus', 'AM', '69005'),
]
BAIRROS = ['Centro', 'Jardim América', 'Vila Mariana', 'Boa Viagem', 'Savassi', 'Batel',
           'Moinhos de Vento', 'Trindade', 'Pituba', 'Aldeota', 'Umarizal', 'Setor Bueno',
           'Ponta Verde', 'Tambaú', 'Icaraí', 'Praia do Canto', 'Cambuí', 'Adrianópolis']
RUAS = ['Rua das Acácias', 'Avenida Brasil', 'Rua São João', 'Avenida Paulista', 'Rua XV de Novembro',
        'Travessa da Conceição', 'Rua Marechal Deodoro', 'Avenida Getúlio Vargas', 'Rua do Comércio',
        'Alameda Santos', 'Rua Dom Pedro II', 'Avenida Atlântica']
EMPRESAS = [
    'Padaria Pão de Açúcar', 'Mercearia Irmãos Araújo', 'Restaurante Sabor Mineiro',
    'Escritório Contábil Lima & Souza', 'Hotel Bela Vista', 'Café Colonial Gramado',
    'Lanchonete Estação', 'Papelaria Caneta de Ouro', 'Colégio Monteiro Lobato',
    'Clínica Saúde & Vida', 'Churrascaria Gaúcha', 'Pousada Maré Alta', 'Confeitaria Doce Lar',
    'Açougue Boi na Brasa', 'Farmácia Popular do Bairro', 'Livraria Machado de Assis',
    'Escola de Idiomas Fala Bem', 'Academia Corpo Ativo', 'Pizzaria Forno a Lenha',
    'Construtora Alicerce', 'Advocacia Mendonça', 'Sorveteria Polar', 'Bar do Zé',
    'Empório Natural', 'Cantina Italiana Nonna', 'Supermercado Economia', 'Quiosque Beira-Mar',
    'Floricultura Jardim Secreto', 'Hamburgueria Chapa Quente', 'Lavanderia Água Limpa',
    'Ótica Visão Clara', 'Pet Shop Amigo Fiel', 'Gráfica Impressão Rápida',
    'Marcenaria São José', 'Buffet Festa Boa', 'Tabacaria Cachimbo', 'Hostel Mochileiro',
    'Cafeteria Grão Nobre', 'Distribuidora Ceará', 'Restaurante Peixe na Telha',
]
NOMES = ['Ana', 'João', 'Maria', 'José', 'Antônio', 'Francisca', 'Carlos', 'Paulo', 'Luíza',
         'Fernanda', 'Márcio', 'Cláudia', 'Sérgio', 'Patrícia', 'Rogério', 'Conceição', 'Vinícius',
         'Letícia', 'Inês', 'Otávio', 'Gabriela', 'Raimundo', 'Tânia', 'Fábio']
SOBRENOMES = ['Silva', 'Santos', 'Oliveira', 'Souza', 'Lima', 'Pereira', 'Ferreira', 'Araújo',
              'Gonçalves', 'Ribeiro', 'Conceição', 'Magalhães', 'Brandão', 'Assunção', 'Simões',
              'Falcão', 'Nogueira', 'Guimarães']


def pessoa():
    return f'{rng.choice(NOMES)} {rng.choice(SOBRENOMES)}'


def email(nome, dominio):
    base = (nome.lower().replace(' ', '.').translate(str.maketrans(
        'áâãàéêíóôõúüç', 'aaaaeeiooouuc')))
    return f'{base}@{dominio}'


def telefone():
    return f'({rng.randint(11, 99)}) {rng.randint(2000, 9999)}-{rng.randint(1000, 9999)}'


def dia(inicio, fim):
    return inicio + dt.timedelta(days=rng.randint(0, (fim - inicio).days))


def write(name, header, rows):
    with open(os.path.join(out, name + '.csv'), 'w', newline='', encoding='utf-8') as f:
        w = csv.writer(f, lineterminator='\r\n')
        w.writerow(header)
        for r in rows:
            w.writerow(['' if v is None else v for v in r])


OBS_LONGAS = [
    'Cliente desde a inauguração da loja. Prefere entregas pela manhã, entre 8h e 10h, pela '
    'entrada de serviço na rua lateral. Pagamento sempre por boleto com vencimento em 28 dias; '
    'solicitar nota fiscal com o CNPJ da matriz, não da filial. Em dezembro o volume de pedidos '
    'costuma dobrar por causa das festas de fim de ano.',
    'Atenção: o responsável pelas compras mudou em março. Falar com a gerente "Dona Cida" '
    'antes de confirmar qualquer pedido acima de R$ 2.000,00.\nHistórico de atrasos no '
    'pagamento em 2023, regularizado; limite de crédito revisto pela diretoria financeira após '
    'a renegociação, com garantia de cheque pré-datado.',
    'Restaurante com três unidades; os pedidos vêm sempre da cozinha central, que distribui para '
    'as demais. Exige produtos com certificado de procedência e validade mínima de seis meses. '
    'Aceita substituição de marca apenas com aviso prévio por telefone ou e-mail.',
]

clientes = []
for i, empresa in enumerate(EMPRESAS, start=1):
    cidade, uf, cep = rng.choice(CIDADES)
    contato = pessoa()
    dominio = empresa.lower().split()[0].translate(str.maketrans('áâãàéêíóôõúüç', 'aaaaeeiooouuc')) + '.com.br'
    obs = None
    if i % 13 == 0:
        obs = OBS_LONGAS[(i // 13 - 1) % len(OBS_LONGAS)]
    elif i % 4 == 0:
        obs = rng.choice(['Entrega só após as 14h.', 'Pagamento à vista, com 5% de desconto.',
                          'Não aceita entregas aos sábados.', 'Pede nota fiscal eletrônica por e-mail.'])
    clientes.append([
        i, empresa, contato, f'{rng.choice(RUAS)}, {rng.randint(10, 2999)}', rng.choice(BAIRROS),
        cidade, uf, f'{cep}-{rng.randint(0, 999):03d}', telefone(),
        None if i % 7 == 3 else email(contato, dominio),
        dia(dt.date(2015, 1, 1), dt.date(2022, 12, 31)).isoformat(),
        f'{rng.choice([500, 1000, 1500, 2000, 3000, 5000, 7500, 10000])}.00',
        'false' if i % 9 == 5 else 'true', obs,
    ])
write('CLIENTES', ['CODIGO', 'NOME', 'CONTATO', 'ENDERECO', 'BAIRRO', 'CIDADE', 'ESTADO', 'CEP',
                   'TELEFONE', 'EMAIL', 'DATA_CADASTRO', 'LIMITE_CREDITO', 'ATIVO', 'OBSERVACOES'],
      clientes)

REGIOES = {'SP': 'Sudeste', 'RJ': 'Sudeste', 'MG': 'Sudeste', 'ES': 'Sudeste', 'PR': 'Sul',
           'RS': 'Sul', 'SC': 'Sul', 'BA': 'Nordeste', 'PE': 'Nordeste', 'CE': 'Nordeste',
           'AL': 'Nordeste', 'PB': 'Nordeste', 'PA': 'Norte', 'AM': 'Norte', 'GO': 'Centro-Oeste'}
POPULACAO = [11451999, 6211223, 2315560, 1773718, 1332845, 537211, 2417678, 1488920, 2428708,
             1303403, 1437366, 957916, 833932, 698642, 481749, 322869, 1139047, 2063689]
write('CIDADES', ['NOME', 'ESTADO', 'REGIAO', 'POPULACAO'],
      [[nome, uf, REGIOES[uf], pop] for (nome, uf, _), pop in zip(CIDADES, POPULACAO)])

fornecedores_nomes = ['Indústria de Papéis Paraná', 'Cerâmica São Caetano', 'Metalúrgica Aço Forte',
                      'Têxtil Algodão Nordeste', 'Plásticos Água Branca', 'Vidraçaria Cristal',
                      'Café do Sul de Minas', 'Laticínios Serra da Canastra', 'Distribuidora Amazônia',
                      'Química Limpeza Total']
fornecedores = []
for i, nome in enumerate(fornecedores_nomes, start=1):
    cidade, uf, _ = rng.choice(CIDADES)
    contato = pessoa()
    fornecedores.append([i, nome, contato, cidade, uf, telefone(),
                         None if i == 6 else email(contato, 'fornecedor%d.com.br' % i)])
write('FORNECEDORES', ['CODIGO', 'NOME', 'CONTATO', 'CIDADE', 'ESTADO', 'TELEFONE', 'EMAIL'],
      fornecedores)

produtos_def = [
    ('Papel sulfite A4 500 folhas', 'Papelaria', 1, 'PCT', 24.90),
    ('Caderno universitário 10 matérias', 'Papelaria', 1, 'UN', 18.50),
    ('Envelope pardo 24x34 (caixa c/ 250)', 'Papelaria', 1, 'CX', 89.00),
    ('Guardanapo de papel 33x33', 'Descartáveis', 1, 'PCT', 6.75),
    ('Prato de cerâmica raso 27 cm', 'Cozinha', 2, 'UN', 32.00),
    ('Xícara de chá com pires', 'Cozinha', 2, 'UN', 21.40),
    ('Panela de pressão 4,5 L', 'Cozinha', 3, 'UN', 189.90),
    ('Faqueiro inox 24 peças', 'Cozinha', 3, 'JG', 149.00),
    ('Assadeira retangular alumínio', 'Cozinha', 3, 'UN', 45.60),
    ('Toalha de mesa algodão 1,40x2,00', 'Cama, mesa e banho', 4, 'UN', 79.90),
    ('Pano de prato bordado', 'Cama, mesa e banho', 4, 'UN', 12.30),
    ('Avental de brim', 'Uniformes', 4, 'UN', 38.00),
    ('Pote plástico hermético 1 L', 'Utilidades', 5, 'UN', 14.90),
    ('Copo descartável 200 ml (c/ 100)', 'Descartáveis', 5, 'PCT', 7.80),
    ('Balde 20 L com tampa', 'Limpeza', 5, 'UN', 29.90),
    ('Copo de vidro americano 190 ml', 'Cozinha', 6, 'UN', 3.95),
    ('Jarra de vidro 1,5 L', 'Cozinha', 6, 'UN', 27.50),
    ('Café torrado e moído 500 g', 'Alimentos', 7, 'PCT', 22.80),
    ('Café em grãos especial 1 kg', 'Alimentos', 7, 'PCT', 64.00),
    ('Queijo canastra meia-cura (kg)', 'Alimentos', 8, 'KG', 98.00),
    ('Doce de leite pastoso 400 g', 'Alimentos', 8, 'UN', 16.90),
    ('Açaí polpa congelada 1 kg', 'Alimentos', 9, 'KG', 31.00),
    ('Castanha-do-pará 200 g', 'Alimentos', 9, 'PCT', 29.90),
    ('Guaraná em pó 100 g', 'Alimentos', 9, 'PCT', 19.50),
    ('Detergente neutro 500 ml', 'Limpeza', 10, 'UN', 2.89),
    ('Desinfetante lavanda 2 L', 'Limpeza', 10, 'UN', 11.40),
    ('Sabão em pó 1 kg', 'Limpeza', 10, 'CX', 13.99),
    ('Álcool em gel 70% 500 ml', 'Limpeza', 10, 'UN', 9.90),
    ('Esponja dupla face (c/ 4)', 'Limpeza', 10, 'PCT', 5.49),
    ('Lápis preto nº 2 (c/ 12)', 'Papelaria', 1, 'CX', 15.00),
]
produtos = []
for i, (desc, cat, forn, un, preco) in enumerate(produtos_def, start=1):
    custo = round(preco * rng.uniform(0.45, 0.7), 2)
    produtos.append([i, desc, cat, forn, un, f'{preco:.2f}', f'{custo:.2f}', rng.randint(0, 400),
                     'false' if i in (12, 24) else 'true'])
write('PRODUTOS', ['CODIGO', 'DESCRICAO', 'CATEGORIA', 'FORNECEDOR', 'UNIDADE', 'PRECO', 'CUSTO',
                   'ESTOQUE', 'ATIVO'], produtos)

cargos = [('Diretor Comercial', 'Diretoria', 18500.00, None),
          ('Gerente de Vendas', 'Vendas', 11200.00, 1), ('Gerente Financeiro', 'Financeiro', 10800.00, 1),
          ('Vendedor', 'Vendas', 3900.00, 2), ('Vendedor', 'Vendas', 4100.00, 2),
          ('Vendedor', 'Vendas', 3750.00, 2), ('Vendedor', 'Vendas', 4300.00, 2),
          ('Vendedor Júnior', 'Vendas', 2650.00, 2), ('Analista Financeiro', 'Financeiro', 5600.00, 3),
          ('Assistente de Cobrança', 'Financeiro', 2900.00, 3), ('Estoquista', 'Logística', 2450.00, 1),
          ('Motorista', 'Logística', 2800.00, 1), ('Auxiliar Administrativo', 'Administração', 2300.00, 1),
          ('Recepcionista', 'Administração', 2100.00, 13), ('Técnico de Informática', 'Administração', 4200.00, 1)]
funcionarios = []
usados = set()
for i, (cargo, depto, salario, chefe) in enumerate(cargos, start=1):
    while True:
        nome = pessoa()
        if nome not in usados:
            usados.add(nome)
            break
    cidade, uf, _ = CIDADES[0] if i % 3 else rng.choice(CIDADES[:3])
    funcionarios.append([i, nome, cargo, depto, cidade, dia(dt.date(2008, 1, 1), dt.date(2023, 6, 30)).isoformat(),
                         f'{salario:.2f}', chefe, email(nome, 'distribuidoravortiq.com.br')])
write('FUNCIONARIOS', ['CODIGO', 'NOME', 'CARGO', 'DEPARTAMENTO', 'CIDADE', 'DATA_ADMISSAO', 'SALARIO',
                       'SUPERVISOR', 'EMAIL'], funcionarios)

vendedores = [f[0] for f in funcionarios if f[3] == 'Vendas' and f[2] != 'Gerente de Vendas']
pedidos, itens = [], []
for numero in range(1001, 1091):
    cliente = rng.randint(1, len(clientes))
    data = dia(dt.date(2023, 1, 2), dt.date(2024, 12, 20))
    hora = dt.datetime.combine(data, dt.time(rng.randint(8, 18), rng.choice([0, 15, 30, 45]), rng.randint(0, 59)))
    status = rng.choices(['Entregue', 'Faturado', 'Em separação', 'Cancelado'], [70, 12, 10, 8])[0]
    entrega = None
    if status == 'Entregue':
        entrega = (data + dt.timedelta(days=rng.randint(1, 12))).isoformat()
    frete = f'{rng.choice([0, 0, 15, 25, 35.5, 49.9, 80]):.2f}'
    total = 0.0
    for item in range(1, rng.randint(1, 4) + 1):
        prod = produtos[rng.randint(0, len(produtos) - 1)]
        qtd = rng.choice([1, 2, 3, 5, 6, 10, 12, 20, 24, 50])
        preco = float(prod[5])
        desconto = rng.choice([0, 0, 0, 5, 10])
        total += round(qtd * preco * (100 - desconto) / 100, 2)
        itens.append([numero, item, prod[0], qtd, f'{preco:.2f}', f'{desconto:.2f}'])
    obs = rng.choice([None, None, None, 'Urgente', 'Entregar na portaria', 'Cliente pediu nota com CPF',
                      'Conferir a quantidade, "pedido grande"'])
    pedidos.append([numero, cliente, rng.choice(vendedores), data.isoformat(),
                    hora.strftime('%Y-%m-%d %H:%M:%S'), entrega, status, frete, f'{total:.2f}', obs])
write('PEDIDOS', ['NUMERO', 'CLIENTE', 'FUNCIONARIO', 'DATA', 'DATA_HORA', 'DATA_ENTREGA', 'STATUS',
                  'FRETE', 'VALOR_TOTAL', 'OBSERVACAO'], pedidos)
write('ITENS', ['PEDIDO', 'ITEM', 'PRODUTO', 'QUANTIDADE', 'PRECO_UNITARIO', 'DESCONTO'], itens)

print(f'{len(CIDADES)} cidades, {len(clientes)} clientes, {len(fornecedores)} fornecedores, {len(produtos)} produtos, '
      f'{len(funcionarios)} funcionários, {len(pedidos)} pedidos, {len(itens)} itens')
