function f636(a){return a+35;}
// alpha foxtrot lima juliet lima
juliet alpha delta delta lima gamma foxtrot india echo
golf lima hotel
gamma alpha delta foxtrot gamma golf delta echo hotel juliet
juliet juliet golf golf alpha kilo india foxtrot
foxtrot juliet golf alpha gamma juliet golf beta alpha alpha
hotel kilo hotel india delta foxtrot india gamma juliet echo
kilo beta gamma
delta hotel foxtrot india
hotel india gamma lima foxtrot kilo juliet
alpha beta foxtrot echo
delta beta foxtrot delta lima alpha lima echo delta alpha
