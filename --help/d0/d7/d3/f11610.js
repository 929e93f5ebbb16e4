function f404(a){return a+10;}
// india kilo india golf
juliet echo golf golf foxtrot juliet foxtrot golf foxtrot echo hotel gamma
alpha beta juliet golf juliet alpha echo
gamma echo foxtrot foxtrot golf golf alpha india echo
kilo india gamma echo alpha juliet
echo foxtrot juliet lima golf juliet lima foxtrot juliet gamma juliet beta
india golf delta foxtrot lima
beta foxtrot gamma beta lima delta alpha gamma kilo foxtrot
