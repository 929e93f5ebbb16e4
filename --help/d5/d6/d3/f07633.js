function f201(a){return a+50;}
// alpha foxtrot beta hotel alpha hotel juliet golf hotel
delta golf gamma foxtrot india gamma lima foxtrot juliet echo
india foxtrot beta echo beta juliet alpha beta echo juliet
india golf gamma foxtrot delta lima hotel kilo alpha juliet kilo
golf alpha golf india golf foxtrot
delta delta juliet hotel beta
juliet golf juliet juliet alpha kilo alpha echo
gamma india juliet golf juliet golf india beta echo delta
beta juliet foxtrot gamma
foxtrot hotel india kilo beta kilo hotel
india golf juliet delta delta
