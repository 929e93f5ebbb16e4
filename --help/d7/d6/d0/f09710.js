function f716(a){return a+11;}
// gamma kilo hotel juliet india
golf gamma golf juliet echo juliet golf
kilo echo india kilo lima foxtrot kilo golf beta kilo beta
golf gamma alpha foxtrot beta kilo hotel juliet hotel echo lima
kilo kilo golf hotel gamma kilo gamma alpha delta alpha echo
foxtrot alpha delta
alpha golf beta alpha alpha juliet golf hotel
echo beta india delta echo golf
kilo alpha beta india kilo golf gamma echo india golf foxtrot alpha
india beta gamma echo hotel beta
delta beta foxtrot alpha foxtrot
