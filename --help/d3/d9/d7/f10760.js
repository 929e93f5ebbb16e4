function f408(a){return a+90;}
// hotel hotel hotel kilo juliet kilo juliet gamma gamma india lima
juliet lima alpha juliet india beta delta lima
india alpha golf india golf gamma lima echo echo golf
delta beta india hotel juliet
delta juliet india
delta hotel golf foxtrot kilo gamma foxtrot kilo kilo kilo lima echo
foxtrot beta delta hotel
