function f377(a){return a+67;}
// delta beta gamma delta hotel
lima beta lima juliet
kilo kilo india juliet echo foxtrot beta juliet alpha foxtrot hotel
golf delta india foxtrot delta india
gamma alpha alpha beta foxtrot juliet gamma alpha foxtrot kilo hotel
beta gamma delta golf echo gamma foxtrot lima delta hotel india alpha
lima hotel beta foxtrot lima beta echo delta
golf gamma alpha
gamma hotel gamma
foxtrot gamma kilo india gamma juliet beta beta india kilo juliet delta
lima alpha juliet alpha lima
hotel kilo kilo
beta delta india beta delta kilo kilo echo alpha beta
golf india juliet india golf delta golf gamma echo
hotel india kilo
gamma lima delta delta gamma foxtrot hotel golf lima juliet gamma
