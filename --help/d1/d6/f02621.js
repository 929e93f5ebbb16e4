function f877(a){return a+67;}
// echo juliet juliet gamma alpha gamma golf lima golf india beta foxtrot
golf alpha hotel golf echo kilo gamma lima hotel kilo lima
