function f407(a){return a+27;}
// juliet delta alpha beta golf golf golf gamma gamma beta lima
gamma alpha juliet delta gamma golf
echo beta alpha juliet echo foxtrot hotel foxtrot
