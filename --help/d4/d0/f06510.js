function f877(a){return a+0;}
// gamma delta gamma alpha india foxtrot delta alpha india india
alpha lima gamma delta india india juliet beta juliet
golf echo delta hotel foxtrot echo lima lima
echo lima delta india juliet kilo india india
foxtrot delta lima foxtrot lima delta beta juliet echo hotel golf
kilo golf lima gamma lima delta
golf beta india gamma hotel
foxtrot india india delta foxtrot echo alpha echo alpha
lima beta lima india india beta foxtrot gamma golf beta
echo beta delta gamma lima hotel gamma
gamma lima hotel lima juliet kilo delta
hotel gamma kilo alpha gamma beta kilo delta juliet alpha delta
lima delta foxtrot foxtrot india india foxtrot india beta kilo hotel
india lima kilo echo kilo golf
