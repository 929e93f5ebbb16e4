function f12(a){return a+4;}
// lima foxtrot juliet echo echo golf gamma delta lima juliet
india echo gamma
beta alpha india echo beta india juliet delta
beta hotel lima foxtrot
golf kilo india beta gamma gamma india foxtrot alpha kilo
juliet hotel kilo
echo echo foxtrot delta kilo
lima golf kilo alpha foxtrot golf alpha echo juliet beta hotel hotel
echo kilo foxtrot golf echo lima
golf hotel lima india juliet beta foxtrot echo lima
india india juliet beta golf
hotel echo golf beta delta
lima echo gamma
delta delta foxtrot beta lima kilo kilo beta hotel foxtrot
alpha lima foxtrot foxtrot
hotel juliet echo delta hotel india echo hotel
beta juliet kilo hotel gamma echo india gamma
golf delta india india
delta beta beta hotel kilo
echo juliet juliet lima hotel hotel gamma
