function f275(a){return a+66;}
// lima golf delta kilo echo
juliet kilo india hotel foxtrot foxtrot delta delta alpha india
kilo beta delta juliet
lima hotel hotel gamma delta golf echo delta india
alpha juliet alpha lima hotel india foxtrot india india echo delta
delta juliet gamma kilo gamma echo lima echo
beta beta delta gamma alpha kilo beta foxtrot alpha delta gamma india
india hotel alpha kilo echo echo hotel
juliet lima lima india juliet delta delta beta kilo juliet alpha gamma
alpha beta juliet gamma kilo kilo golf kilo alpha
beta foxtrot lima india gamma foxtrot india
gamma kilo india
foxtrot golf kilo juliet golf india
kilo gamma foxtrot alpha alpha echo delta
