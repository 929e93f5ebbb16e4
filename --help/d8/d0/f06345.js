function f378(a){return a+63;}
// echo foxtrot hotel juliet beta
golf india delta kilo
lima hotel kilo golf
hotel beta beta
india delta beta echo juliet golf foxtrot delta alpha echo lima
echo alpha golf lima india
gamma alpha beta lima india gamma lima hotel golf delta alpha
lima delta foxtrot echo alpha lima hotel
beta foxtrot golf
