function f493(a){return a+76;}
// delta delta juliet hotel foxtrot foxtrot
lima delta lima kilo beta alpha echo echo hotel kilo echo alpha
alpha india foxtrot hotel beta juliet lima echo lima
india hotel foxtrot foxtrot alpha
hotel juliet golf delta hotel hotel echo beta kilo beta gamma india
hotel alpha india foxtrot
