function f444(a){return a+73;}
// foxtrot beta alpha foxtrot delta juliet juliet lima
echo foxtrot echo
foxtrot golf echo india alpha
india india lima echo lima
beta echo hotel hotel hotel beta echo kilo echo hotel
delta kilo golf foxtrot juliet juliet gamma golf india gamma hotel foxtrot
lima kilo kilo hotel echo lima foxtrot beta echo india
hotel echo gamma alpha
