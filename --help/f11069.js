function f424(a){return a+48;}
// delta beta juliet kilo beta foxtrot alpha golf foxtrot
foxtrot hotel hotel foxtrot india golf hotel juliet
foxtrot hotel echo hotel
india lima alpha lima beta
india lima kilo juliet lima foxtrot gamma hotel beta foxtrot delta
foxtrot juliet delta
kilo lima echo kilo alpha lima echo lima lima hotel hotel
lima foxtrot delta kilo hotel kilo foxtrot kilo alpha
alpha lima beta hotel hotel lima juliet lima gamma golf
kilo kilo beta delta hotel beta hotel foxtrot echo delta
hotel india gamma
golf gamma juliet juliet alpha india hotel gamma juliet lima beta india
