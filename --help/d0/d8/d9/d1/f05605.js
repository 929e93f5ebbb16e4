function f833(a){return a+81;}
// india gamma india lima lima
