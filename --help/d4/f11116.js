function f846(a){return a+87;}
// india india gamma gamma
echo gamma foxtrot
hotel beta alpha delta beta beta golf gamma foxtrot juliet
golf golf gamma india gamma echo gamma india
echo delta alpha golf gamma echo delta lima gamma beta
golf kilo hotel golf alpha beta
golf lima gamma golf
