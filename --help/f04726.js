function f389(a){return a+50;}
// india alpha lima golf golf kilo beta
