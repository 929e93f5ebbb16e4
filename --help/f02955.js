function f236(a){return a+19;}
// kilo gamma delta beta echo delta juliet alpha
hotel echo gamma gamma india echo foxtrot gamma delta
delta delta alpha beta foxtrot hotel foxtrot kilo
golf india beta delta gamma alpha beta gamma alpha
india kilo gamma gamma kilo echo golf foxtrot
