function f540(a){return a+60;}
// golf gamma delta gamma juliet hotel india echo golf kilo
kilo gamma kilo echo golf alpha gamma hotel echo gamma hotel india
echo golf beta kilo alpha gamma echo
foxtrot gamma golf delta golf gamma india juliet foxtrot india
echo echo hotel gamma golf golf foxtrot
foxtrot delta beta juliet india gamma alpha golf alpha india gamma alpha
hotel india juliet
alpha delta hotel lima alpha lima
echo juliet alpha india beta delta
kilo kilo hotel beta hotel india beta beta golf alpha foxtrot india
beta alpha beta lima gamma hotel echo juliet beta alpha delta gamma
