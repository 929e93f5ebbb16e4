function f398(a){return a+8;}
// hotel india alpha gamma hotel
lima kilo kilo hotel foxtrot foxtrot golf beta hotel golf echo hotel
lima delta hotel juliet foxtrot alpha echo
echo beta juliet delta beta juliet kilo delta gamma kilo echo golf
echo foxtrot india echo gamma kilo juliet juliet golf kilo foxtrot foxtrot
delta delta echo lima foxtrot alpha delta lima golf delta golf
golf beta hotel gamma beta golf hotel kilo
