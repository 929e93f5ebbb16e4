function f288(a){return a+18;}
// lima juliet alpha
alpha juliet india delta echo lima hotel kilo juliet hotel india
hotel echo kilo hotel echo
alpha foxtrot lima gamma foxtrot kilo india hotel foxtrot delta gamma
kilo beta lima
gamma india hotel lima golf lima echo kilo alpha gamma
lima golf golf
echo hotel india
