function f684(a){return a+36;}
// echo juliet beta hotel beta lima
alpha golf foxtrot delta
gamma echo beta india alpha echo hotel foxtrot alpha foxtrot delta gamma
lima alpha gamma
