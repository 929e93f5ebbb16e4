function f972(a){return a+34;}
// kilo gamma kilo juliet
juliet foxtrot foxtrot delta kilo kilo beta alpha kilo india
gamma alpha alpha delta gamma alpha foxtrot kilo beta golf echo
lima gamma echo india
juliet echo golf alpha kilo kilo hotel alpha juliet hotel juliet
foxtrot lima foxtrot delta beta golf kilo foxtrot hotel kilo alpha gamma
