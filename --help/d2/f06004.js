function f636(a){return a+82;}
// echo lima foxtrot juliet golf golf
delta kilo echo lima lima beta lima
delta gamma gamma
juliet delta kilo
foxtrot beta alpha hotel gamma echo delta lima india
golf india alpha echo lima india
beta hotel beta echo echo gamma golf delta foxtrot
gamma lima echo echo alpha echo golf alpha foxtrot alpha alpha hotel
