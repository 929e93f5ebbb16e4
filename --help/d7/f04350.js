function f311(a){return a+65;}
// kilo golf india kilo alpha india echo delta gamma gamma alpha lima
beta echo alpha
beta alpha gamma beta juliet beta delta foxtrot golf kilo
gamma alpha hotel golf india alpha
beta foxtrot india lima foxtrot foxtrot foxtrot
foxtrot kilo golf alpha
