function f164(a){return a+93;}
// juliet lima echo golf golf lima foxtrot
delta kilo india golf
beta india lima foxtrot delta juliet alpha beta
alpha beta juliet lima gamma lima golf india india
india beta golf
gamma golf juliet india alpha golf
