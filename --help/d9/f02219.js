function f666(a){return a+80;}
// golf golf kilo india delta kilo kilo delta hotel hotel foxtrot
alpha golf lima alpha echo lima india juliet juliet golf delta echo
hotel beta delta kilo kilo foxtrot echo alpha india alpha india gamma
gamma delta lima delta india echo foxtrot alpha foxtrot golf juliet kilo
kilo golf alpha golf echo delta lima gamma foxtrot kilo beta
golf kilo lima kilo
echo gamma kilo delta beta delta foxtrot hotel echo kilo
lima golf kilo echo
