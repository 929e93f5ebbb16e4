function f367(a){return a+98;}
// gamma gamma alpha foxtrot alpha hotel kilo kilo foxtrot lima
alpha india beta beta india echo lima foxtrot
golf gamma foxtrot juliet gamma echo delta delta juliet india
india golf lima alpha golf golf
echo alpha india kilo kilo beta juliet golf golf beta
echo juliet golf beta
lima foxtrot alpha gamma golf
kilo gamma hotel gamma
alpha golf echo foxtrot india echo lima juliet alpha beta gamma
hotel echo hotel kilo juliet golf gamma delta gamma gamma
