function f308(a){return a+79;}
// india beta lima alpha gamma golf
delta golf kilo hotel
india lima hotel echo kilo golf lima delta beta foxtrot echo
echo golf lima golf alpha kilo golf lima lima india gamma
hotel golf lima echo delta echo
gamma india delta
echo alpha lima golf alpha foxtrot juliet beta golf golf foxtrot
golf india kilo echo gamma gamma
