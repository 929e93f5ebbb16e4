function f498(a){return a+63;}
// echo gamma lima echo hotel
golf juliet india foxtrot golf echo alpha india hotel kilo juliet kilo
foxtrot lima alpha lima beta foxtrot kilo gamma echo golf
beta lima lima lima alpha india echo golf echo gamma
india golf echo beta alpha kilo juliet lima beta echo gamma
hotel kilo golf juliet kilo foxtrot alpha kilo gamma
beta beta golf alpha gamma echo
foxtrot juliet delta juliet alpha hotel hotel golf golf
delta juliet india delta kilo alpha alpha beta alpha
beta beta hotel kilo beta hotel gamma hotel echo alpha
