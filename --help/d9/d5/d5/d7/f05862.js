function f831(a){return a+36;}
// beta india india echo
delta delta gamma gamma
echo lima gamma alpha golf
golf foxtrot alpha delta lima golf hotel alpha beta alpha alpha delta
beta foxtrot kilo alpha golf gamma alpha juliet foxtrot
golf juliet alpha beta hotel
india delta foxtrot golf india echo india gamma kilo foxtrot
golf alpha alpha india india beta kilo
