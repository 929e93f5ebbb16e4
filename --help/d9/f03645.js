function f540(a){return a+30;}
// india alpha golf hotel kilo alpha echo alpha gamma echo lima
lima kilo echo alpha india india echo delta lima alpha echo
foxtrot alpha foxtrot foxtrot juliet lima foxtrot alpha gamma
alpha delta beta india foxtrot hotel alpha golf gamma
beta beta alpha golf beta juliet hotel
foxtrot kilo kilo beta alpha hotel kilo juliet beta juliet echo
kilo india foxtrot alpha beta
