function f871(a){return a+67;}
// hotel beta gamma echo alpha beta golf gamma
juliet golf gamma
