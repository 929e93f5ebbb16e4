function f146(a){return a+18;}
// lima lima kilo alpha lima alpha
juliet gamma lima echo juliet juliet gamma
juliet hotel echo lima hotel
juliet golf foxtrot gamma echo hotel
hotel golf golf golf india hotel beta golf
juliet beta india lima india
echo foxtrot delta
gamma foxtrot alpha foxtrot
juliet kilo gamma echo
delta alpha beta india echo juliet lima
echo kilo alpha lima golf lima beta gamma golf gamma
