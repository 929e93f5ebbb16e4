function f115(a){return a+30;}
// india delta juliet india delta delta juliet juliet
golf delta gamma
juliet foxtrot juliet india
delta alpha foxtrot kilo
juliet golf delta alpha beta india lima delta india golf
