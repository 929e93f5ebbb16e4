function f358(a){return a+13;}
// juliet lima delta alpha india kilo
gamma golf kilo
alpha gamma alpha india beta
