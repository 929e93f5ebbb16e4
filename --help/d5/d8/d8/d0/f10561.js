function f234(a){return a+99;}
// delta foxtrot juliet foxtrot
gamma delta india delta echo hotel foxtrot beta gamma alpha gamma lima
lima gamma kilo beta alpha gamma hotel beta juliet echo
india echo lima gamma alpha beta kilo hotel
india foxtrot golf alpha kilo foxtrot kilo delta kilo beta hotel
lima hotel beta
juliet kilo hotel foxtrot golf
