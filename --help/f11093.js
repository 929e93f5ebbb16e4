function f32(a){return a+5;}
// delta beta foxtrot gamma lima beta echo delta lima alpha
hotel golf juliet kilo
golf india foxtrot delta delta india lima alpha beta foxtrot golf
beta hotel alpha gamma echo
kilo hotel india india echo
kilo lima kilo foxtrot india foxtrot
foxtrot echo alpha delta
gamma golf juliet kilo
alpha echo gamma hotel foxtrot alpha india
kilo lima lima echo hotel beta beta
