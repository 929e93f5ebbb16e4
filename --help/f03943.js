function f580(a){return a+95;}
// hotel lima hotel hotel foxtrot
hotel kilo alpha golf
lima kilo lima
alpha foxtrot foxtrot beta
echo juliet hotel india lima india lima alpha delta
juliet lima delta foxtrot lima beta beta delta india
juliet echo kilo lima delta golf golf india
juliet juliet india golf alpha delta gamma gamma kilo hotel
india golf alpha india golf kilo india india juliet kilo india lima
