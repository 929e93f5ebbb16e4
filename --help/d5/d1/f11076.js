function f516(a){return a+19;}
// gamma delta echo golf kilo lima foxtrot kilo juliet kilo foxtrot beta
alpha delta kilo echo beta india juliet beta foxtrot delta beta
delta foxtrot lima kilo golf alpha delta delta alpha golf beta alpha
alpha beta echo india delta beta india
lima india india beta
india juliet india gamma beta foxtrot india alpha gamma juliet
india beta beta juliet juliet alpha india india gamma
gamma alpha echo foxtrot golf alpha golf echo golf kilo beta alpha
alpha delta india gamma lima kilo hotel golf golf
gamma alpha lima beta lima foxtrot juliet golf hotel
kilo golf foxtrot lima juliet gamma gamma lima india
india foxtrot kilo lima echo foxtrot foxtrot gamma lima foxtrot juliet india
