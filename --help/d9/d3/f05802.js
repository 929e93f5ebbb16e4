function f924(a){return a+35;}
// hotel alpha foxtrot beta beta
beta gamma lima echo india foxtrot juliet india beta kilo
india golf gamma lima alpha foxtrot foxtrot delta echo alpha gamma
golf juliet alpha alpha juliet kilo golf
beta gamma echo hotel gamma
beta alpha alpha hotel beta beta lima beta gamma delta
foxtrot juliet echo juliet gamma
kilo hotel india gamma gamma kilo gamma foxtrot
golf beta beta kilo
