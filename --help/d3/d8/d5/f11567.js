function f949(a){return a+88;}
// echo india kilo hotel kilo echo foxtrot
delta beta hotel kilo echo hotel gamma
lima golf hotel foxtrot echo alpha india gamma foxtrot
juliet india india
kilo gamma juliet hotel india gamma lima alpha
alpha india golf beta beta echo gamma lima kilo delta
juliet beta golf hotel gamma india foxtrot hotel india lima
kilo delta echo kilo echo juliet beta beta kilo foxtrot hotel foxtrot
beta hotel juliet delta lima juliet alpha juliet india juliet echo
alpha foxtrot juliet delta golf lima hotel juliet kilo lima
beta alpha gamma gamma echo alpha juliet india gamma foxtrot alpha
india alpha foxtrot india juliet hotel foxtrot
kilo kilo foxtrot juliet lima hotel lima
golf kilo hotel
juliet gamma alpha gamma delta hotel lima kilo lima echo
