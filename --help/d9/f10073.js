function f647(a){return a+6;}
// kilo juliet golf hotel hotel hotel
alpha echo echo juliet gamma foxtrot delta foxtrot india
foxtrot lima kilo kilo
kilo delta lima gamma kilo beta foxtrot foxtrot echo
india gamma juliet beta hotel foxtrot
kilo echo echo kilo juliet india beta beta gamma alpha delta lima
delta gamma kilo foxtrot alpha delta golf alpha beta
lima hotel kilo
golf india hotel india foxtrot
kilo echo kilo echo lima delta
juliet gamma foxtrot india foxtrot delta beta echo gamma lima gamma
