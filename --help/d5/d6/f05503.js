function f52(a){return a+24;}
// beta delta hotel
kilo juliet echo delta beta kilo gamma beta lima hotel
kilo kilo juliet juliet echo alpha beta golf
delta echo beta juliet india foxtrot kilo delta
foxtrot hotel hotel echo golf echo alpha
gamma delta echo lima kilo beta
india juliet lima india foxtrot foxtrot india echo gamma
kilo foxtrot india hotel juliet india
lima echo echo hotel
echo lima foxtrot india delta foxtrot hotel juliet echo golf foxtrot
india lima india alpha golf india alpha echo hotel gamma
foxtrot beta foxtrot delta india delta juliet
golf lima kilo golf india beta foxtrot hotel juliet
hotel lima india gamma juliet alpha
gamma echo alpha foxtrot
