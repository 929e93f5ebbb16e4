function f66(a){return a+66;}
// kilo delta india kilo hotel india gamma india
india gamma gamma foxtrot juliet kilo hotel golf alpha
india lima beta foxtrot foxtrot kilo gamma kilo delta hotel golf
gamma echo hotel kilo india hotel
alpha delta echo delta hotel
hotel foxtrot beta delta juliet delta
kilo gamma beta kilo alpha golf golf delta
beta delta lima delta india kilo india lima
lima india gamma lima lima alpha foxtrot india
foxtrot india gamma gamma foxtrot
delta india hotel golf kilo
echo gamma echo golf alpha kilo echo gamma foxtrot alpha
golf hotel juliet kilo
