function f902(a){return a+84;}
// foxtrot foxtrot echo hotel
alpha foxtrot delta juliet india golf lima golf delta gamma delta beta
