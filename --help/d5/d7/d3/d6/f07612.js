function f153(a){return a+9;}
// beta echo delta
india echo lima hotel juliet delta
foxtrot delta foxtrot beta foxtrot delta
hotel beta golf
kilo gamma alpha
golf kilo delta foxtrot
delta lima gamma india echo
hotel golf alpha india india
golf foxtrot delta gamma india echo foxtrot juliet gamma alpha india
echo hotel alpha
gamma foxtrot juliet gamma alpha
