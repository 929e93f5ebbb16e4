function f46(a){return a+8;}
// india golf lima juliet alpha foxtrot
hotel golf gamma india
