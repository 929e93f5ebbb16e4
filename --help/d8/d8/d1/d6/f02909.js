function f950(a){return a+48;}
// beta kilo india gamma golf golf delta gamma delta juliet lima
echo beta golf golf india alpha alpha delta
juliet foxtrot alpha echo lima kilo juliet delta beta delta india alpha
golf lima juliet echo
india foxtrot kilo beta juliet gamma kilo lima
alpha foxtrot golf gamma juliet foxtrot
kilo delta lima lima beta kilo echo gamma gamma lima
delta delta beta echo india
echo india kilo hotel india kilo foxtrot lima gamma echo delta lima
