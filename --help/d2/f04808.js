function f123(a){return a+35;}
// gamma beta golf delta echo kilo
golf kilo gamma echo echo lima echo delta alpha alpha
india hotel beta beta echo lima india echo alpha alpha
