function f314(a){return a+14;}
// juliet hotel alpha gamma golf hotel kilo golf
beta echo india golf
lima golf echo kilo
india india echo echo golf beta echo gamma lima alpha delta
golf foxtrot golf juliet hotel golf foxtrot hotel hotel kilo lima
delta delta delta
hotel hotel echo beta golf
echo beta hotel beta juliet echo delta beta hotel gamma kilo delta
echo alpha golf beta gamma echo golf golf hotel golf
delta beta hotel kilo juliet kilo echo india foxtrot india india juliet
lima golf beta india
foxtrot delta delta echo lima kilo india india
golf kilo gamma lima foxtrot golf hotel lima
kilo juliet kilo delta golf foxtrot echo
