-- The demo database's tables on PostgreSQL, for the engine's server tests; the rows come from
-- data/DATA/*.csv (scripts/test-services.sh loads them).
CREATE TABLE cidades (
    nome varchar(40) NOT NULL,
    estado varchar(2) NOT NULL,
    regiao varchar(20),
    populacao integer
);
CREATE TABLE clientes (
    codigo integer PRIMARY KEY,
    nome varchar(60) NOT NULL,
    contato varchar(40),
    endereco varchar(60),
    bairro varchar(40),
    cidade varchar(40),
    estado varchar(2),
    cep varchar(9),
    telefone varchar(20),
    email varchar(80),
    data_cadastro date,
    limite_credito numeric(12, 2),
    ativo boolean,
    observacoes text
);
CREATE TABLE fornecedores (
    codigo integer PRIMARY KEY,
    nome varchar(60) NOT NULL,
    contato varchar(40),
    cidade varchar(40),
    estado varchar(2),
    telefone varchar(20),
    email varchar(80)
);
CREATE TABLE produtos (
    codigo integer PRIMARY KEY,
    descricao varchar(60) NOT NULL,
    categoria varchar(30),
    fornecedor integer,
    unidade varchar(3),
    preco numeric(10, 2),
    custo numeric(10, 2),
    estoque integer,
    ativo boolean
);
CREATE TABLE funcionarios (
    codigo integer PRIMARY KEY,
    nome varchar(60) NOT NULL,
    cargo varchar(40),
    departamento varchar(30),
    cidade varchar(40),
    data_admissao date,
    salario numeric(10, 2),
    supervisor integer,
    email varchar(80)
);
CREATE TABLE pedidos (
    numero integer PRIMARY KEY,
    cliente integer NOT NULL,
    funcionario integer,
    data date,
    data_hora timestamp,
    data_entrega date,
    status varchar(20),
    frete numeric(10, 2),
    valor_total numeric(12, 2),
    observacao varchar(80)
);
CREATE TABLE itens (
    pedido integer NOT NULL,
    item smallint NOT NULL,
    produto integer,
    quantidade integer,
    preco_unitario numeric(10, 2),
    desconto numeric(5, 2),
    PRIMARY KEY (pedido, item)
);
