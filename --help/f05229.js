function f430(a){return a+81;}
// lima golf lima
